// Holds the tests' precompiled header; every test program reuses it.
