#pragma once
// The Qt side of colours, fonts, canvases and graphics.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "Graphics.h"

namespace vcl::detail {

// The pixels of a graphic: Format_RGB32, or a null image when empty.
struct GraphicImage {
    QImage image;
};

// The layer's door to what graphics and canvases keep private.
struct GraphicsAccess {
    static GraphicImage& Image(const TGraphic& g) { return *g.image_; }
    static CanvasTarget*& Target(TCanvas& c) { return c.target_; }
    static CanvasTarget* Target(const TCanvas& c) { return c.target_; }
    static void SetBitmapSize(TBitmap& b, int width, int height)
    {
        b.width_ = width;
        b.height_ = height;
    }
};

// clNone gives Qt::transparent, clDefault an invalid QColor; anything else is opaque.
QColor ColorToQColor(TColor color);
// Opaque; clNone and clDefault give 0 (transparent black).
QRgb ColorToQRgb(TColor color);
TColor QRgbToColor(QRgb rgb);                // alpha is dropped

// The family is tried first, then a look-alike with the same metrics, then a
// sans-serif fallback.
QFont ToQFont(const TFont& font);

inline const QImage& ImageOf(const TGraphic& graphic) { return GraphicsAccess::Image(graphic).image; }
// The image becomes the bitmap's pixels and size: shared when it is
// Format_RGB32 (a write to either copies it then), converted otherwise.
void SetImage(TBitmap& bitmap, const QImage& image);

// While it lives, the canvas draws on the painter (in its coordinates)
// instead of its bitmap; the painter's state is restored after every call.
class CanvasTarget {
public:
    CanvasTarget(TCanvas& canvas, QPainter& painter);
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;
    QPainter& Painter() const { return painter_; }

private:
    TCanvas& canvas_;
    QPainter& painter_;
    CanvasTarget* previous_;
};

}  // namespace vcl::detail
