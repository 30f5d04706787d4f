// The former home of fetch_credit, kept while code written against it moves to the header below.
#pragma once

#include "credit/download_notice.h"
