#pragma once

#include "CatalogueSize.h"
#include "DrawingSubject.h"

#include <QSize>
#include <QString>

#include <vector>

class SampleCatalogue;

// The picture files a catalogue folder holds and what each shows: a drawing
// "Immagini Tenditori/<code>.jpg" for the components whose Disegno flag is on, and for every
// picture name of the kit tables a picture "Immagini Kit/immagine kit <name>.jpg" with its
// thumbnail "Immagini Kit/Thumbs/immagine kit <name>.bmp". A few flagged components are left
// without a drawing, as a real catalogue has some. The full and double sizes draw only the
// pictures of the few kits that the kit screen's benchmark shows (their thousands of other files
// would only slow the benchmarks' set-up): the kits with the most pictures and, among them, the
// most applications.
class PictureList {
public:
    enum class Format { Jpeg, Bmp };
    // How many kits have their pictures drawn in the full and double sizes.
    static constexpr size_t kBenchmarkedKits = 12;

    struct Entry {
        QString path;  // relative to the catalogue folder, '/' separated
        DrawingSubject subject;
        bool kitPicture = false;
        QSize size;
        Format format = Format::Jpeg;
    };

    static const QSize& componentDrawingSize();
    static const QSize& kitPictureSize();
    // The largest thumbnails the kit screens have room for.
    static const QSize& kitThumbnailBox();
    static const QSize& pumpThumbnailBox();

    static std::vector<Entry> of(const SampleCatalogue& catalogue, CatalogueSize size);
    // Whether the flagged component at this position (0 for the first) has no drawing file.
    static bool leftWithoutDrawing(int flaggedIndex);
};
