#pragma once

// Tells the project analysis how many of its slots the open project uses
// (slots 1 to the count). The project document keeps the count.
class QlxSystemCountSource {
public:
    virtual ~QlxSystemCountSource() = default;
    virtual int SystemCount() const = 0;
};
