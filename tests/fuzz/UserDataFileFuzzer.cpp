// The user-data file: any bytes read without a crash, and data that read well write back so
// that they read again exactly as they were.
#include "FuzzSupport.h"
#include "data/CUserDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString path = fuzz::WriteFile(QStringLiteral("utente.dat"), bytes);
    const CUserDataFile::LoadResult loaded = CUserDataFile::Load(path);
    const std::optional<CUserData> decoded = CUserDataFile::Decode(bytes);
    FUZZ_CHECK((loaded.status == CUserDataFile::Status::Ok) == decoded.has_value());
    if (!decoded) return 0;
    FUZZ_CHECK(loaded.data == *decoded);

    // A value that holds a separator is what the writer refuses; everything else comes back.
    if (decoded->FindRefusedField() != CUserData::Field::None) {
        FUZZ_CHECK(!CUserDataFile::Save(path, *decoded).isEmpty());
        return 0;
    }
    FUZZ_CHECK(CUserDataFile::Save(path, *decoded).isEmpty());
    const CUserDataFile::LoadResult reread = CUserDataFile::Load(path);
    FUZZ_CHECK(reread.status == CUserDataFile::Status::Ok);
    FUZZ_CHECK(reread.data == *decoded);
    return 0;
}
