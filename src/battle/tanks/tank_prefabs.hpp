#pragma once

namespace parapet {

class Node;

// The three tank crews and the tank's shell.
void RegisterTankPrefabs();

// The hole that a heavy hit leaves in a hull: a "Sprite" and a "Smoke" generator.
void BuildHullMark(Node& root);

}  // namespace parapet
