/*
 * Keeps a copy of each call's name and arguments, and searches that list by method name.
 */
#pragma once
#include "Plugin.h"

#include <string>
#include <vector>

// What a simulated plug-in was asked, in order, for tests to read.
struct JournalAppels
{
    struct Appel
    {
        std::string methode;
        ArgumentsPlugin arguments;
    };
    std::vector<Appel> appels;

    void Noter(const std::string& methode, const ArgumentsPlugin& arguments) { appels.push_back({methode, arguments}); }
    int Nombre(const std::string& methode) const
    {
        int n = 0;
        for (const auto& a : appels)
            n += a.methode == methode;
        return n;
    }
    // Searches from the end. The pointer is null if the method was not called, and is good only
    // until the next Noter, which may move the entries.
    const Appel* Dernier(const std::string& methode) const
    {
        for (auto it = appels.rbegin(); it != appels.rend(); ++it)
            if (it->methode == methode)
                return &*it;
        return nullptr;
    }
};
