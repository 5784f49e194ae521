// Declared by hand, as a header of a library not linked would declare it.
int SampleUsed();

int SampleUser() { return SampleUsed() + 1; }
