/*
 * Sets the data folder before resetting the saves, so that what runs afterwards works under a
 * temporary path made unique by the bench name and the process id.
 */
#pragma once
#include "DossierApplication.h"
#include "Log.h"
#include "SauvegardesBinaire.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// A benchmark's own data folder for the run, with the log silenced; removed at exit.
struct DossierBanc
{
    explicit DossierBanc(const std::string& nom)
        : chemin(std::filesystem::temp_directory_path() / ("tarnis_bench_" + nom + "_" + std::to_string(::getpid())))
    {
        Log::Silencieux(true);
        std::filesystem::create_directories(chemin);
        DossierApplication::Definir(chemin.string());
        SauvegardesBinaire::Reinitialiser();
    }
    ~DossierBanc()
    {
        // With an error_code, a failed removal is reported in e instead of thrown, since an
        // exception leaving a destructor would end the process.
        std::error_code e;
        std::filesystem::remove_all(chemin, e);
    }
    DossierBanc(const DossierBanc&) = delete;
    DossierBanc& operator=(const DossierBanc&) = delete;

    std::filesystem::path chemin;
};
