/*
 * Schedules disableMe from start and, 4 s later, hands the object to the ObjectPool; without a
 * pool nothing happens.
 */
#include "game/stage/DummypooledObject.h"

#include "game/stage/ObjectPool.h"

void DummypooledObject::bind(engine::ClassInfo<DummypooledObject>& c) {
    c.method("disableMe", &DummypooledObject::disableMe);
}

void DummypooledObject::start() {
    invoke("disableMe", 4);
}

void DummypooledObject::disableMe() {
    if (ObjectPool* pool = ObjectPool::instance()) pool->PoolObject(gameObject());
}
