#pragma once

// Selects the whole text of an edit the next time it gets the focus, however
// it gets it (a click, Tab, the program), so that typing replaces the text.

class QLineEdit;

void SelectAllOnNextFocus(QLineEdit* edit);
