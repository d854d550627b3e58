// The list of all areas' endpoints.
#pragma once

namespace standin {

class Router;

void addEndpoints(Router& router);

} // namespace standin
