#pragma once

// The part of the Program Setup model behind one page of the dialog: it
// moves that page's settings between the store, the program settings (or the
// project analysis and the program parameters where those hold them) and the
// dialog's fields. The model runs the parts' steps and announces what they
// changed.

class ProgramSetupPart {
public:
    virtual ~ProgramSetupPart() = default;

    // Reads the part's settings from the store, those a project carries only
    // with `withProjectCarried`; the fields then show what was read.
    virtual void load(bool withProjectCarried) = 0;
    // The fields show the settings in use again.
    virtual void show() = 0;
    // The fields become the settings in use and go to the store; those a
    // project carries only while no project owns them.
    virtual void save() = 0;
};
