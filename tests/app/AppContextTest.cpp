/*
 * Checks CAppContext, the state that screens hand to one another: which screen comes next, with
 * what vehicle or search request, plus SQL quoting, the barcode suffix and which context App()
 * returns. The first three tests walk a table of cases, and SCOPED_TRACE puts the failing row's
 * name or input into the message. The last one relies on object lifetime alone, as App() must
 * follow the contexts being created and destroyed.
 */
#include <gtest/gtest.h>

#include "framework/CAppContext.h"

namespace {

TEST(NavigationSetters, SetTheNextScreenAndWhatIsHandedOver) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain pointer, so each row can hold its own
        // call.
        void (*go)(CAppContext&);
        int next;
        const char* vehicle;
        const char* request;  // mode|code|model|year|function|note; "old note" was there before
    };
    const Case cases[] = {
        {"home", [](CAppContext& a) { a.GoHome(); }, 102, "", "|||||old note"},
        {"belts by dimension", [](CAppContext& a) { a.GoBeltsByDimension(); }, 165, "", "|||||old note"},
        {"cars", [](CAppContext& a) { a.GoCars("5"); }, 144, "5", "|||||old note"},
        {"light commercial", [](CAppContext& a) { a.GoLightCommercial("6"); }, 156, "6", "|||||old note"},
        {"trucks", [](CAppContext& a) { a.GoTrucks("7"); }, 158, "7", "|||||old note"},
        {"buses", [](CAppContext& a) { a.GoBuses("8"); }, 160, "8", "|||||old note"},
        {"tractors", [](CAppContext& a) { a.GoTractors("9"); }, 162, "9", "|||||old note"},
        {"scooters", [](CAppContext& a) { a.GoScooters(""); }, 305, "", "|||||old note"},
        {"belts", [](CAppContext& a) { a.GoBelts("codice", "6PK1200", "M", "Y", "F"); }, 164, "",
         "codice|6PK1200|M|Y|F|"},
        {"components", [](CAppContext& a) { a.GoComponents("ean", "C1", "M", "Y", "F"); }, 167, "", "ean|C1|M|Y|F|"},
        {"kits", [](CAppContext& a) { a.GoKits("codice", "K", "M", "Y", "F", "N"); }, 217, "", "codice|K|M|Y|F|N"},
        {"mini kits", [](CAppContext& a) { a.GoMiniKits("codice", "K", "M", "Y", "F", "N"); }, 303, "",
         "codice|K|M|Y|F|N"},
        {"kits with pump", [](CAppContext& a) { a.GoKitsWithPump("corrispondenze", "K", "M", "Y", "F", "N"); }, 304, "",
         "corrispondenze|K|M|Y|F|N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each row keeps a vehicle such as "5" from reaching the next one.
        CAppContext app;
        // No row expects 0, so the check passes only if the setter wrote the screen number.
        app.m_nNextScreen = 0;
        // Shows what a setter does to the request: GoCars leaves the note alone, GoBelts empties
        // it, and GoKits replaces it with "N".
        app.m_searchRequest.m_strNote = "old note";
        c.go(app);
        EXPECT_EQ(app.m_nNextScreen, c.next);
        EXPECT_EQ(app.m_strVehicleID, c.vehicle);
        const CSearchRequest& r = app.m_searchRequest;
        // Six fields give five bars, so an untouched request reads "|||||old note".
        EXPECT_EQ(
            QStringList({r.m_strMode, r.m_strCode, r.m_strModel, r.m_strYear, r.m_strFunction, r.m_strNote}).join('|'),
            c.request);
    }
}

TEST(SqlLiteral, DoublesSingleQuotesOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A pair already doubled is doubled again, '' becoming '''', so a text must be escaped once
    // only.
    const Case cases[] = {
        {"", ""},
        {"6PK1200", "6PK1200"},
        {"D'Alba", "D''Alba"},
        {"''", "''''"},
        {"a'b'c", "a''b''c"},
        {"say \"hi\"", "say \"hi\""},
        {"x' OR '1'='1", "x'' OR ''1''=''1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CAppContext::EscapeSqlLiteral(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}

TEST(BarcodeSuffix, IsIsForItalianAndSpanishAndZeOtherwise) {
    struct Case {
        int language;
        const char* suffix;
    };
    const Case cases[] = {{16, "IS"}, {10, "IS"}, {9, "ZE"},  {7, "ZE"}, {12, "ZE"},
                          {21, "ZE"}, {22, "ZE"}, {25, "ZE"}, {0, "ZE"}};
    // One context serves all rows, so the suffix must follow the language set at the time of the
    // call.
    CAppContext app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        app.m_languageManager.m_nLanguage = c.language;
        EXPECT_EQ(app.GetBarcodeSuffix(), c.suffix);
    }
}

TEST(AppContext, NestedContextsRestoreTheOuterOne) {
    CAppContext outer;
    outer.m_strVehicleID = "outer";
    {
        // Becomes the current context while it lives; the closing brace destroys it, and App()
        // must then return the outer one with its own vehicle intact.
        CAppContext inner;
        inner.m_strVehicleID = "inner";
        EXPECT_EQ(App().m_strVehicleID, "inner");
    }
    EXPECT_EQ(App().m_strVehicleID, "outer");
}

}  // namespace
