-- A fetched command stays in the channel's queue until the copy that fetched
-- it confirms it on its next fetch: ENTREGUE_A names that copy, ENTREGUE_EM
-- (milliseconds since the epoch) when it was last handed out. Another copy
-- may take it once that hand-out is old enough.
ALTER TABLE campanha.callback ADD COLUMN ENTREGUE_A TEXT;
ALTER TABLE campanha.callback ADD COLUMN ENTREGUE_EM INTEGER;
