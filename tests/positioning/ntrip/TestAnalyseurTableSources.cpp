/*
 * Checks how mount point names are extracted from an NTRIP source table held as text, along with
 * the small predicates that detect its end marker, its STR lines and blank input. The cases cover
 * malformed and repeated lines, missing line endings and a table longer than the accepted maximum.
 */
#include "AnalyseurTableSources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AnalyseurTableSources, NomsDesLignesStrDansLOrdre)
{
    // Spaces around a name are trimmed and duplicates are kept. A bare "STR" without a semicolon
    // and a line starting with a space give no entry, so eight candidate lines yield five names.
    const std::string table = "SOURCETABLE 200 OK\r\n"
                              "CAS;caster.exemple;2101;Exemple;Net;0;FRA;48.1;2.3;0.0.0.0;0;http://x\r\n"
                              "NET;RESEAU;Exemple;B;N;http://x;http://x;x;none\r\n"
                              "STR;  MAC31 ;Paris;RTCM 3.1;1004(1);2;GPS;RESEAU;FRA;48.8;2.3;1;0;sNTRIP;none;B;N;9600;\r\n"
                              "STR;NEAR;Proche;RTCM 3.2;;2;GPS+GLO;RESEAU;FRA;48;2;1;0;x;none;B;N;0;\r\n"
                              "STR;NEAR;Doublon\n"
                              "STR;\r\n"
                              "STRX;Collé;\r\n"
                              "STR\r\n"
                              " STR;Decale;\r\n"
                              "ENDSOURCETABLE\r\n";
    const auto points = AnalyseurTableSources::PointsDeMontage(table);
    // A line "STR;" has two fields (the second empty); "STRX;Collé;" begins with "STR" too.
    const std::vector<std::string_view> attendus{"MAC31", "NEAR", "NEAR", "", "Collé"};
    EXPECT_EQ(points, attendus);
    EXPECT_TRUE(AnalyseurTableSources::ContientFin(table));
    EXPECT_TRUE(AnalyseurTableSources::ContientStr(table));
}

TEST(AnalyseurTableSources, TableSansFinNiLignes)
{
    EXPECT_TRUE(AnalyseurTableSources::PointsDeMontage("").empty());
    EXPECT_TRUE(AnalyseurTableSources::PointsDeMontage("CAS;a;b\nNET;c;d").empty());
    // A last line without a newline still counts.
    EXPECT_EQ(AnalyseurTableSources::PointsDeMontage("STR;DERNIER;sans fin de ligne"),
              std::vector<std::string_view>{"DERNIER"});
    EXPECT_TRUE(AnalyseurTableSources::EstVide(" \r\n\t"));
    // One letter short of the marker, so a truncated end is not taken for the real one.
    EXPECT_FALSE(AnalyseurTableSources::ContientFin("ENDSOURCETABL"));
}

TEST(AnalyseurTableSources, NombreDeLignesBorne)
{
    std::string table;
    // Fifty rows beyond the limit: the size check shows the excess is dropped, and "P0" in front
    // that the first rows are the ones kept.
    for (std::size_t i = 0; i < AnalyseurTableSources::NombreMaxPoints + 50; ++i)
        table += "STR;P" + std::to_string(i) + ";\n";
    const auto points = AnalyseurTableSources::PointsDeMontage(table);
    EXPECT_EQ(points.size(), AnalyseurTableSources::NombreMaxPoints);
    EXPECT_EQ(points.front(), "P0");
}
