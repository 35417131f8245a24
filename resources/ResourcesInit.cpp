// Holds the app's compiled resources; the resource objects are linked to whoever links bv_resources.
