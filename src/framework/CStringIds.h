#pragma once

// Ids of the string table's texts that more than one window shows. A text that only one window
// uses keeps its id beside that window's other constants.
struct CStringIds {
    static constexpr unsigned kLegend = 2001;          // "Explanation"
    static constexpr unsigned kClose = 2002;           // "Close"
    static constexpr unsigned kPrint = 2003;           // "Print"
    static constexpr unsigned kCodeCaption = 2015;     // "Code", over a list of part codes
    static constexpr unsigned kCodeHeading = 2017;     // "Code", heading of the cart's code column
    static constexpr unsigned kCatalogueTitle = 2018;  // "AUTOMOTIVE/AFTERMARKET Catalogue"
    static constexpr unsigned kKits = 2021;            // "Kits"
    static constexpr unsigned kBarcode = 2025;         // "Barcode"
    static constexpr unsigned kCars = 2031;            // the six vehicle categories
    static constexpr unsigned kBuses = 2032;
    static constexpr unsigned kTrucks = 2033;
    static constexpr unsigned kTractors = 2034;
    static constexpr unsigned kLightCommercial = 2035;
    static constexpr unsigned kScooters = 2099;
    static constexpr unsigned kComponent = 2039;      // "Component"
    static constexpr unsigned kTrolley = 2067;        // "Trolley"
    static constexpr unsigned kTotalProducts = 2068;  // "Total products"
    static constexpr unsigned kAddToTrolley = 2070;   // "Add to the trolley"
    static constexpr unsigned kQuantity = 2071;       // "Quantity"
    static constexpr unsigned kAccept = 2078;         // "Accept"
    static constexpr unsigned kCancel = 2079;         // "Cancel"
    static constexpr unsigned kHelp = 2095;           // "Help"
};
