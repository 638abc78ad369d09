#pragma once

// The pictures of the systems tree's nodes, by the model's image index: the
// project (0), the fan, pump and cooling-tower categories (1 to 3) and a
// system (4). Drawn rather than loaded, so that they stay sharp at 16 pixels
// and at any screen scale.

#include <QIcon>

QIcon SystemsTreeIcon(int imageIndex);
