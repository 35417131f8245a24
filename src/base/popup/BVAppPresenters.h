#pragma once

// Gives the lower layers the base UI kit's ways of speaking to the user: the photo-album saver's
// toasts and those of web page downloads go to the progress overlay, the saver's refusal prompt to
// the app's alert presenter; the notice of a choice that could not be kept is a toast. Called once at start-up (and by tests that look at what the user sees).
void installBasePresenters();
