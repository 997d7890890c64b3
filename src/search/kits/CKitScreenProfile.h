#pragma once
#include <QString>
#include <vector>

// What sets the three kit screens apart in their pictures, composition and belts; the kit core
// (CKitScreenCore) does the rest.
struct CKitScreenProfile {
    // The plain kit whose composition, belts and pictures the screen shows beside its own code.
    enum class BaseKit {
        Code,       // the code on show is a plain kit itself
        WaterPump,  // the code's WPZEL in WaterPmp
        None,       // no plain kit: no composition
    };
    // Where a picture's name is read.
    enum class NameSource {
        BaseKit,    // a column of [Componente Kit], of the plain kit
        WaterPump,  // WPPMP of the code on show
    };
    struct Picture {
        int nThumbnailId;   // the template's picture control
        int nZoomButtonId;  // also the zoom button's bitmap
        const char* szLayoutKey;
        NameSource source;
        QString strColumn;
    };

    BaseKit baseKit;
    std::vector<Picture> pictures;  // in zoom-window order; the composition's pictures come first
    // Zoom buttons placed without a picture of their own: they never show one.
    std::vector<Picture> idleZoomButtons;
    // The belts grid: the plain kit's two belts, or the WPZEL of the code in one row.
    bool bBeltsOfBaseKit;
    int nZoomOwnerKind;
};
