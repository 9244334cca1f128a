-- The two sides of a gift, loan or payment between characters: the giver's rows name
-- the receiver (ID_PER_TRANS), the receiver's rows the giver (ID_PER_REC). A ledger
-- is read page by page in ID order, per character.
ALTER TABLE campanha.itens ADD COLUMN ID_PER_TRANS INTEGER;
ALTER TABLE campanha.itens ADD COLUMN ID_PER_REC INTEGER;
CREATE INDEX campanha.itens_per_id ON itens(ID_PER, ID);
