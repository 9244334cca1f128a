-- The copy a fetched command was handed to and when (see the shared file).
ALTER TABLE campanha.callback ADD COLUMN ENTREGUE_A TEXT COLLATE "C";
ALTER TABLE campanha.callback ADD COLUMN ENTREGUE_EM BIGINT;
