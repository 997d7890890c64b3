// The picture loader: any bytes give a decoded JPEG, BMP or PNG within the allocation limit, or
// an empty picture; never a crash, a sanitizer report or an allocation the limit forbids.
#include <QImage>

#include "FuzzSupport.h"
#include "platform/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Picture picture;
    const bool decoded = picture.Decode(fuzz::Bytes(data, size));
    FUZZ_CHECK(decoded == !picture.IsEmpty());
    if (!decoded) {
        FUZZ_CHECK(picture.Size() == QSize(0, 0));
        return 0;
    }
    const QSize shown = picture.Size();
    FUZZ_CHECK(shown.width() > 0 && shown.height() > 0);
    FUZZ_CHECK(picture.Image().sizeInBytes() <= qsizetype(platform::Picture::kAllocationLimitMb) * 1024 * 1024);
    return 0;
}
