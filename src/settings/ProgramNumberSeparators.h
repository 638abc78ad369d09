#pragma once

// Every number the program shows uses the decimal and digit-group separators
// of the user's locale. They are read once, when the program starts; tests set
// their own with SetNumberSeparators instead.
void InstallProgramNumberSeparators();
