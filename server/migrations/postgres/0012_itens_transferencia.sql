-- The two sides of a gift, loan or payment between characters (see the shared file).
ALTER TABLE campanha.itens ADD COLUMN ID_PER_TRANS INTEGER;
ALTER TABLE campanha.itens ADD COLUMN ID_PER_REC INTEGER;
CREATE INDEX itens_per_id ON campanha.itens(ID_PER, ID);
