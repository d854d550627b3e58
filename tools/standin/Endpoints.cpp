#include "Endpoints.h"

namespace standin {

// Each area defines its function in a file of its own and adds one line here.
#define STANDIN_AREA(function)                                                                     \
    void function(Router&);                                                                        \
    function(router)

void addEndpoints(Router& router)
{
    STANDIN_AREA(addSignInEndpoints);
    STANDIN_AREA(addLibraryEndpoints);
    STANDIN_AREA(addSharingEndpoints);
    STANDIN_AREA(addGroupEndpoints);
    STANDIN_AREA(addRenderingEndpoints);
    STANDIN_AREA(addReportEndpoints);
    STANDIN_AREA(addWorklistEndpoints);
    STANDIN_AREA(addFormEndpoints);
    STANDIN_AREA(addSearchEndpoints);
}

} // namespace standin
