#pragma once

class EcrivainBinaire;
class LecteurBinaire;

// Every saved record implements this by handing itself to BinarySerializer, so that its stored
// content is exactly its declared public fields (see BinarySerializer.h for how to declare one).
class IBinaireSerializable
{
public:
    virtual ~IBinaireSerializable() = default;
    virtual void WriteToBinary(EcrivainBinaire& writer) const = 0;
    virtual void ReadFromBinary(LecteurBinaire& reader) = 0;

protected:
    IBinaireSerializable() = default;
    IBinaireSerializable(const IBinaireSerializable&) = default;
    IBinaireSerializable(IBinaireSerializable&&) = default;
    IBinaireSerializable& operator=(const IBinaireSerializable&) = default;
    IBinaireSerializable& operator=(IBinaireSerializable&&) = default;
};
