// Gives 1 to SampleUser(), which declares this function by hand, so a changed parameter list shows
// only at linking.
int SampleUsed() { return 1; }
