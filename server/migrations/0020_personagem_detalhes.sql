-- The cached tail of a character's detailed page: read and written like the sheet
-- (owner, the campaign's master, support).
ALTER TABLE campanha.personagem ADD COLUMN DETALHES TEXT;
