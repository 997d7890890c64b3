#include <gtest/gtest.h>
#include <QImage>
#include <functional>

#include "framework/CImageButton.h"
#include "framework/CPicture.h"
#include "platform/Picture.h"
#include "platform/PictureView.h"
#include "platform/Resources.h"
#include "platform/grid/ImageList.h"

namespace {

const int kCloseButton = 133;  // keyed on white
const int kBand = 401;         // the detail windows' band
const int kGridIcons = 150;    // the parts grid's icon strip, 33 pixels an icon
const COLORREF kWhite = 0xFFFFFF;
// Pixels alike in this share of a picture come from that picture.
const double kAlike = 0.99;

// What a widget shows on a device of a pixel ratio: rendered into an image of that ratio.
QImage Shot(QWidget& widget, int ratio) {
    QImage shot(widget.size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::white);
    widget.render(&shot);
    return shot;
}

// The share of the pixels of `expected` (its white key left out) that `shot` has alike.
double SameShare(const QImage& shot, const QImage& expected) {
    const QImage a = shot.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return 0.0;
    int same = 0;
    int counted = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb want = b.pixel(x, y) & 0xFFFFFF;
            if (want == 0xFFFFFF) continue;
            ++counted;
            if ((a.pixel(x, y) & 0xFFFFFF) == want) ++same;
        }
    return counted == 0 ? 0.0 : double(same) / counted;
}

QImage Upscaled(const QImage& image) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The artwork is rendered from its vector sources at twice its size too: on a device of twice
// the pixel density an image button, a panel, the backdrop and the grid icons draw those pixels
// one for one into their design rectangles, detail that the design bitmap blown up cannot have;
// at the design density they draw their own bitmaps.
TEST(DoubleSizeArtwork, ButtonsPanelsBackdropAndGridIconsDrawTheirDoubleSizePixels) {
    CImageButton button;
    button.resize(1, 1);
    ASSERT_EQ(button.LoadBitmaps(kCloseButton, kWhite, 0, 0), CImageButton::kOk);
    button.SetTransparentBackground(true);
    button.EnableBorder(false, false);
    button.SizeToImage();

    platform::PictureView band;
    band.resize(640, 40);
    band.ShowPicture(platform::Picture::Bitmap(kBand), QPoint(0, 0));

    CPicture backdropPicture;
    ASSERT_TRUE(backdropPicture.LoadFromResource(QStringLiteral("JPG"), 346));
    platform::PictureView backdrop;
    backdrop.resize(backdropPicture.GetSizeInPixels());
    backdropPicture.Draw(backdrop, 0, 0, backdrop.width(), backdrop.height());
    const QImage backdropSource(QStringLiteral(":/backdrop/backdrop@2x.jpg"));

    struct Case {
        const char* name;
        QWidget* widget;
        QImage own;
        QImage doubled;
    };
    const Case cases[] = {
        {"button", &button, platform::Resources::Bitmap(kCloseButton),
         platform::Resources::DoubleSizeBitmap(kCloseButton)},
        {"panel", &band, platform::Resources::Bitmap(kBand), platform::Resources::DoubleSizeBitmap(kBand)},
        {"backdrop", &backdrop, QImage(QStringLiteral(":/backdrop/backdrop.jpg")), backdropSource},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.doubled.isNull());
        ASSERT_EQ(c.doubled.size(), c.own.size() * 2);
        ASSERT_EQ(c.widget->size(), c.own.size());
        EXPECT_GT(SameShare(Shot(*c.widget, 1), c.own), kAlike);
        EXPECT_GT(SameShare(Shot(*c.widget, 2), c.doubled), kAlike);
        // The design bitmap blown up does not come that close.
        EXPECT_LT(SameShare(Upscaled(c.own), c.doubled), kAlike);
    }

    const platform::ImageList icons = platform::ImageList::FromStrip(platform::Resources::Bitmap(kGridIcons), 33,
                                                                     kWhite,
                                                                     platform::Resources::DoubleSizeBitmap(kGridIcons));
    ASSERT_GT(icons.Count(), 1);
    for (int i = 0; i < icons.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(icons.ImageFor(i, 1.0).size(), QSize(33, 19));
        EXPECT_EQ(icons.ImageFor(i, 2.0).size(), QSize(66, 38));
        EXPECT_EQ(icons.ImageFor(i, 2.0).toImage(),
                  platform::ImageList::FromStrip(platform::Resources::DoubleSizeBitmap(kGridIcons), 66, kWhite)
                      .Image(i)
                      .toImage());
    }
}

}  // namespace
