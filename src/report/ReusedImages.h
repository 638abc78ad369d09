#pragma once

// A few images to paint into again once nobody else holds them. A long
// report's HTML or RTF draws thousands of chart pictures of about a megabyte
// each while other threads encode the ones before and then let go of them;
// painting into one of those spares the program a fresh megabyte (which the
// system hands out page by page) for every chart. At most a few images are
// kept, so memory stays flat however long the report.

#include <QImage>
#include <QSize>
#include <vector>

class ReusedImages {
public:
    // An image of `size` and `format` held by nobody but this object, its
    // pixels left from its last use. Paint into it and hand out copies:
    // it is used again only when every copy is gone.
    QImage& take(QSize size, QImage::Format format);

private:
    std::vector<QImage> m_images;
};
