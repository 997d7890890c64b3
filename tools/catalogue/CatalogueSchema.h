#pragma once

#include <string>
#include <vector>

// The ten tables of "dati.prv" and their indexes. Every column holds TEXT and
// compares without regard to letter case, as the screens' SQL expects; there is
// an index for each column that a screen filters on.
class CatalogueSchema {
public:
    struct Table {
        std::string name;
        std::vector<std::string> columns;
    };
    struct Index {
        std::string table;
        std::vector<std::string> columns;
    };

    static const std::vector<Table>& tables();
    static const Table& table(const std::string& name);
    static const std::vector<Index>& indexes();

    static std::string createTableSql(const Table& table);
    static std::string createIndexSql(const Index& index);
    static std::string insertSql(const Table& table);
};
