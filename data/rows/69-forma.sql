-- Shape abilities (GUIA "Forma": BUSCA is a condition on the creature rows), transformations
-- (GUIA "Transformação": BUSCA is a benefit string, never run as SQL) and ally sources
-- ("Controle", "Companheiro", "Invocação"). Feats and spells are found by name.

INSERT INTO forma (ID,NOME,GUIA,BUSCA,METODO,ID_TAL,ID_MAG,ID_FON,PAGINA) VALUES
(1,'Forma Selvagem','Forma','TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV','Forma Selvagem',1,NULL,1,NULL),
(2,'Alterar-se','Forma','TIPO = ''Humanóide'' and TAMANHO in (:TAM) and QTD_DV <= 5','Alterar-se',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Alterar-se'),1,NULL),
(3,'Metamorfose','Forma','TIPO in (''Aberração'',''Animal'',''Besta Mágica'',''Dragão'',''Fada'',''Gigante'',''Humanóide'',''Humanóide Monstruoso'',''Limo'',''Planta'',''Inseto'') and QTD_DV <= :DV and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Alterar Forma',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Metamorfose'),1,NULL),
(4,'Metamorfosear Objetos','Forma','TIPO in (''Aberração'',''Animal'',''Besta Mágica'',''Dragão'',''Fada'',''Gigante'',''Humanóide'',''Humanóide Monstruoso'',''Limo'',''Planta'',''Inseto'') and QTD_DV <= :DV and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Alterar Forma',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Metamorfosear Objetos'),1,NULL),
(5,'Metamorfose Completa','Forma','QTD_DV <= 25 and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Alterar Forma',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Metamorfose Completa'),1,NULL),
(6,'Aumentar Pessoa','Transformação','<BC>|<BTP>16|<FOR>2|<DES>-2|<ATM>|<ALV>0|',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Aumentar Pessoa'),1,NULL),
(7,'Reduzir Pessoa','Transformação','<BC>|<BTP>16|<FOR>-2|<DES>2|<DTM>|<ALV>0|',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Reduzir Pessoa'),1,NULL),
(8,'Fúria','Transformação','<BC>|<BTP>9|<FOR>4|<CON>4|<VON>2|<ALV>0|@<BC>|<BTP>0|<CA>-2|<ALV>0|',NULL,(SELECT ID FROM talento WHERE TALENTO = 'Fúria'),NULL,1,NULL),
(9,'Fúria Maior','Transformação','<BC>|<BTP>9|<FOR>6|<CON>6|<VON>3|<ALV>0|@<BC>|<BTP>0|<CA>-2|<ALV>0|',NULL,(SELECT ID FROM talento WHERE TALENTO = 'Fúria Maior'),NULL,1,NULL),
(10,'Fúria Poderosa','Transformação','<BC>|<BTP>9|<FOR>8|<CON>8|<VON>4|<ALV>0|@<BC>|<BTP>0|<CA>-2|<ALV>0|',NULL,(SELECT ID FROM talento WHERE TALENTO = 'Fúria Poderosa'),NULL,1,NULL),
(11,'Controlar Animais','Controle','TIPO = ''Animal'' and QTD_DV <= :DV',NULL,NULL,NULL,1,NULL),
(12,'Maestria dos Animais','Controle','TIPO = ''Animal'' and QTD_DV <= :DV',NULL,NULL,NULL,1,NULL),
(13,'Companheiro Animal','Companheiro',NULL,NULL,(SELECT ID FROM talento WHERE TALENTO = 'Companheiro Animal'),NULL,1,NULL),
(14,'Companheiro Bestial','Companheiro',NULL,NULL,(SELECT ID FROM talento WHERE TALENTO = 'Companheiro Besta Mágica'),NULL,1,NULL),
(15,'Parceiro Dragão','Companheiro','TIPO = ''Dragão'' and QTD_DV <= :DV',NULL,NULL,NULL,1,NULL),
(16,'Invocar Criaturas I','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 0.5',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas I'),1,NULL),
(17,'Convocar Aliado da Natureza I','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 0.5',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza I'),1,NULL),
(18,'Invocar Criaturas II','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 1',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas II'),1,NULL),
(19,'Convocar Aliado da Natureza II','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 1',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza II'),1,NULL),
(20,'Invocar Criaturas III','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 2',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas III'),1,NULL),
(21,'Convocar Aliado da Natureza III','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 2',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza III'),1,NULL),
(22,'Invocar Criaturas IV','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 3',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas IV'),1,NULL),
(23,'Convocar Aliado da Natureza IV','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 3',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza IV'),1,NULL),
(24,'Invocar Criaturas V','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 4',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas V'),1,NULL),
(25,'Convocar Aliado da Natureza V','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 4',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza V'),1,NULL),
(26,'Invocar Criaturas VI','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 7',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas VI'),1,NULL),
(27,'Convocar Aliado da Natureza VI','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 7',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza VI'),1,NULL),
(28,'Invocar Criaturas VII','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 8',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas VII'),1,NULL),
(29,'Convocar Aliado da Natureza VII','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 8',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza VII'),1,NULL),
(30,'Invocar Criaturas VIII','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 10',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas VIII'),1,NULL),
(31,'Convocar Aliado da Natureza VIII','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 10',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza VIII'),1,NULL),
(32,'Invocar Criaturas IX','Invocação','(TIPO in (''Extra-Planar'',''Elemental'',''Animal'',''Inseto'') or coalesce(SUBTIPO,'''') like ''%Extraplanar%'') and ND <= 12',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Invocar Criaturas IX'),1,NULL),
(33,'Convocar Aliado da Natureza IX','Invocação','TIPO in (''Animal'',''Elemental'',''Fada'',''Besta Mágica'') and ND <= 12',NULL,NULL,(SELECT ID FROM magias WHERE MAGIA = 'Convocar Aliado da Natureza IX'),1,NULL),
-- The size changes of "Alterar Tamanho": the sheet builds their benefit strings from the
-- chosen size, so BUSCA stays empty.
(34,'Abreviar Forma','Transformação',NULL,NULL,NULL,613,1,NULL),
(35,'Agigantar','Transformação',NULL,NULL,NULL,613,1,NULL);
