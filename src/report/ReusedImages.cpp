#include "report/ReusedImages.h"

namespace {

// Enough for the pictures of the pages an export has in hand at once.
constexpr std::size_t MaxKeptImages = 8;

} // namespace

QImage& ReusedImages::take(QSize size, QImage::Format format) {
    for (QImage& image : m_images)
        if (image.isDetached() && image.size() == size && image.format() == format)
            return image;
    // Forgetting the oldest leaves it to whoever still holds it.
    if (m_images.size() == MaxKeptImages)
        m_images.erase(m_images.begin());
    return m_images.emplace_back(size, format);
}
