#pragma once

// Tells a system record in which unit the project enters and shows motor
// power. The project analysis is the source of its own slots; the owner of a
// free-standing record (the editor's working copy) sets one for it.
class QlxPowerUnitSource {
public:
    virtual ~QlxPowerUnitSource() = default;
    virtual bool Power_Kw_Selected() const = 0;
};
