#include "files/ownerfile.h"

#include <QFileDevice>

namespace zent {

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

}  // namespace zent
