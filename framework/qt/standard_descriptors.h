// The standard descriptors as a parent may leave them: closed. Whatever the program opens next
// would take their numbers, so that writes meant for stderr would land in the signal pipe or the
// display connection.
#pragma once

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. Call first, before anything
// opens a descriptor.
void OpenClosedStandardDescriptors() noexcept;
