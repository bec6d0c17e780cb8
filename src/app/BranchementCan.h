#pragma once

class CanvasCan;

// Where the CAN manager reaches the tablet utilities and the steering host, and where the vehicle
// page reaches the CAN manager and the GPIO watch.
void BrancherCan(CanvasCan& can);
void DebrancherCan();
