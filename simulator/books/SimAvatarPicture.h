#pragma once

#include <QByteArray>
#include <QString>

// A seeded user's picture: a PNG of a head and shoulders on a round plate whose colour follows
// `seed` (the user id), so that each seed user has a picture of its own.
QByteArray simAvatarPng(const QString& seed, int size = 96);
