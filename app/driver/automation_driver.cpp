#include "app/driver/automation_driver.h"
