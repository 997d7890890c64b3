#pragma once
#include <QString>
#include <ostream>

#include "data/CUserData.h"

// The user's business data as a test types them into the dialog or expects them from a file.
inline CUserData MakeUserData(const char* name, const char* address, const char* postcode, const char* vatNumber) {
    CUserData data;
    data.m_strName = QString::fromUtf8(name);
    data.m_strAddress = QString::fromUtf8(address);
    data.m_strPostcode = QString::fromUtf8(postcode);
    data.m_strVatNumber = QString::fromUtf8(vatNumber);
    return data;
}

inline void PrintTo(const CUserData& data, std::ostream* out) {
    *out << "{\"" << data.m_strName.toStdString() << "\", \"" << data.m_strAddress.toStdString() << "\", \""
         << data.m_strPostcode.toStdString() << "\", \"" << data.m_strVatNumber.toStdString() << "\"}";
}
