// The Qt headers that nearly every view needs, compiled once for each target.
#pragma once

#include <QtQml/qqml.h>
#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVector2D>
