#pragma once
#include <string>
#include <vector>

// One credit of the about page: the picture's name, its description and the picture.
struct CreditEntry
{
    std::string name;
    std::string description;
    std::string sprite; // the picture's resource path
};

// Rebuilding the credits from the packaged pictures (name, path), keeping the scene's
// descriptions by name (any case, first entry wins). No picture: the list is left as it is.
class Credits
{
public:
    struct Image
    {
        std::string nom, chemin;
    };
    static void Reconstruire(std::vector<CreditEntry>& liste, std::vector<Image> images);
    static std::string Minuscules(std::string t);
};
