#include "GGA.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>

// The NTRIP upload reads the last GGA from its own thread while the decoder replaces it:
// it must only ever see a whole sentence, the previous one or the new one.
TEST(GGAComplete, LuEntierDepuisUnAutreFil)
{
    const std::string a = "$GPGGA,1,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*5E\r\n\r\n";
    const std::string b = "$GNGGA,2,4900.000,S,00200.000,W,5,07,1.2,12.0,M,46.9,M,,*56\r\n\r\n" + std::string(200, 'x');
    GGA::GGAComplete(a);
    std::atomic<bool> fin{false};
    std::atomic<int> dechires{0};
    std::thread lecteur([&] {
        while (!fin)
        {
            const std::string lu = GGA::GGAComplete();
            if (lu != a && lu != b)
                ++dechires;
        }
    });
    for (int i = 0; i < 200000; ++i)
        GGA::GGAComplete(i % 2 ? a : b);
    fin = true;
    lecteur.join();
    EXPECT_EQ(dechires, 0);
    GGA::Reinitialiser();
}
