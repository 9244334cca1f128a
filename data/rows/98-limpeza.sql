-- Helpers of the load that the program never reads.
DROP VIEW pre_movido;
DROP TABLE mover_pre;
