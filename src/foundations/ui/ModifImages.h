#pragma once
#include <string>

class QObject;

// Swaps the picture of a status icon: the owner sets newSprite (a picture URL or resource path)
// and calls ChangeImage.
class ModifImages
{
public:
    std::string newSprite;
    QObject* image = nullptr;

    void ChangeImage();
};
