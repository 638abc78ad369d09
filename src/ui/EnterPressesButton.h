#pragma once

// Enter (Return or the keypad's Enter) presses a focused button, as Space
// does. Our dialogs' buttons are no auto-default buttons, so that Return in
// an edit never presses one; without this, only Space would press them.

class QAbstractButton;

void PressOnEnter(QAbstractButton* button);
