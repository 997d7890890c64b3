// The cart file: any bytes read without a crash; what was read writes back and reads again the
// same; an item appended to any file comes after the lines read before, none of them lost.
#include "FuzzSupport.h"
#include "cart/CCartFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const CCartFile::LoadResult decoded = CCartFile::Decode(bytes);
    FUZZ_CHECK(decoded.status == CCartFile::Status::Ok || decoded.status == CCartFile::Status::Damaged);

    const CCartFile::LoadResult again = CCartFile::Decode(CCartFile::Encode(decoded.items));
    FUZZ_CHECK(again.status == CCartFile::Status::Ok);
    FUZZ_CHECK(again.items == decoded.items);

    const QString path = fuzz::WriteFile(QStringLiteral("carrello.dat"), bytes);
    const CCartFile::LoadResult before = CCartFile::Load(path);
    FUZZ_CHECK(before.items == decoded.items);
    const CCartItem item(QStringLiteral("6PK1200$\\"), QString(), QStringLiteral("3"));
    FUZZ_CHECK(CCartFile::Append(path, item).isEmpty());
    const CCartFile::LoadResult after = CCartFile::Load(path);
    FUZZ_CHECK(after.status == CCartFile::Status::Ok);
    std::vector<CCartItem> expected = before.items;
    expected.push_back(item);
    FUZZ_CHECK(after.items == expected);
    return 0;
}
