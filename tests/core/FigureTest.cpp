/*
 * Pins the raw starting values of a new slot, with -1 written out.
 */
#include <gtest/gtest.h>

#include "figure/Figure.h"

TEST(FigureSlot, NewSlotIsEmpty) {
    CFigure figure;
    EXPECT_EQ(figure.m_lastAction, -1);
    EXPECT_EQ(figure.m_proj3DKind, 1);
    EXPECT_EQ(figure.m_proj2DKind, 1);
    EXPECT_EQ(figure.m_vertices, nullptr);
}
