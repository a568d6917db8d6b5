#include "printing/PrintJob.h"
