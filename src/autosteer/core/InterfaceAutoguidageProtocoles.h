#pragma once

// Every steering driver is one of these; the pages ask which kind they were given.
class InterfaceAutoguidageProtocoles
{
public:
    virtual ~InterfaceAutoguidageProtocoles() = default;
};
