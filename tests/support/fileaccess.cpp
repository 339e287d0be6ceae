#include "fileaccess.h"

#include <QFile>

namespace {

// The owner's, the group's and the others' bits; the "user" bits only repeat the owner's for the
// process that asks.
constexpr QFile::Permissions Everyone(0x7077);

}  // namespace

bool isOwnerOnly(const QString &path)
{
    return (QFile::permissions(path) & Everyone) == (QFile::ReadOwner | QFile::WriteOwner);
}

bool isOwnerOnlyFolder(const QString &path)
{
    return (QFile::permissions(path) & Everyone) == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
