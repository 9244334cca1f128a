-- Feat summaries and descriptions in Portuguese, keyed by id and name (the guard fails the build
-- on a moved row).

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Bastão, 32 graduações em Conhecimento (arcano), 32 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode criar bastões que excedem os limites normais desses itens.'
 WHERE ID = 40 AND TALENTO = 'Criar Bastão Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Fortitude.'
 WHERE ID = 59 AND TALENTO = 'Fortitude Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Recebe +1 de bônus em todos os ataques.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 63 AND TALENTO = 'Proeza Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Reflexos.'
 WHERE ID = 65 AND TALENTO = 'Reflexos Épicos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus nos testes de Blefar, Diplomacia, Obter Informação, Intimidação e Atuação.'
 WHERE ID = 66 AND TALENTO = 'Reputação Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +30 pontos de vida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 73 AND TALENTO = 'Vitalidade Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Vontade.'
 WHERE ID = 76 AND TALENTO = 'Vontade Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Troca bônus de ataque corpo a corpo por dano.', DESCRICAO = 'Pré-requisito: For 13.' || char(10) || 'Benefício: Na sua ação, antes de fazer as jogadas de ataque de uma rodada, você pode subtrair um número de todas as jogadas de ataque corpo a corpo e somar o mesmo número a todas as jogadas de dano corpo a corpo. Esse número não pode exceder seu bônus base de ataque. A penalidade nos ataques e o bônus no dano valem até o seu próximo turno.' || char(10) || 'Especial: Se você atacar com uma arma de duas mãos, ou com uma arma de uma mão empunhada com as duas, some o dobro do número subtraído das jogadas de ataque. Você não pode somar o bônus de Ataque Poderoso ao dano de uma arma leve (exceto ataques desarmados ou com armas naturais), embora a penalidade nas jogadas de ataque continue valendo. (Normalmente, uma arma dupla é tratada como uma arma de uma mão e uma arma leve. Se você escolher usar uma arma dupla como arma de duas mãos, atacando com apenas uma das pontas na rodada, ela é tratada como arma de duas mãos.)' || char(10) || 'Um guerreiro pode escolher Ataque Poderoso como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 78 AND TALENTO = 'Ataque Poderoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O Carisma do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 86 AND TALENTO = 'Carisma Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Constituição do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 87 AND TALENTO = 'Constituição Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Destreza do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 88 AND TALENTO = 'Destreza Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Inteligência do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 89 AND TALENTO = 'Inteligência Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Força do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 91 AND TALENTO = 'Força Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Sabedoria do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 92 AND TALENTO = 'Sabedoria Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de coragem.' || char(10) || 'Benefício: A aura de coragem do personagem concede +8 de bônus de moral nos testes de resistência contra efeitos de medo.'
 WHERE ID = 99 AND TALENTO = 'Aura de Coragem Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de desespero.' || char(10) || 'Benefício: A aura de desespero do personagem impõe -4 de penalidade de moral em todos os testes de resistência.'
 WHERE ID = 100 AND TALENTO = 'Aura de Desespero Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Conjurar em Combate, 25 graduações em Concentração.' || char(10) || 'Benefício: O personagem não provoca ataques de oportunidade ao conjurar magias quando ameaçado.'
 WHERE ID = 101 AND TALENTO = 'Conjurar em Combate Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 21, golpe ki (adamante).' || char(10) || 'Benefício: Os ataques desarmados do personagem contam como armas mágicas épicas para vencer a redução de dano.'
 WHERE ID = 108 AND TALENTO = 'Golpe Ki Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Ataque furtivo +8d6.' || char(10) || 'Benefício: Some +1d6 ao dano do ataque furtivo do personagem.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 119 AND TALENTO = 'Ataque Furtivo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 21, Des 21, Ataque Desarmado Aprimorado, 15 graduações em Arte da Fuga.' || char(10) || 'Benefício: O personagem recebe +10 de bônus em todos os testes de agarrar.'
 WHERE ID = 141 AND TALENTO = 'Lutador Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de esquiva na CA contra um oponente escolhido.', DESCRICAO = 'Pré-requisito: Des 13.' || char(10) || 'Benefício: Durante a sua ação, você escolhe um oponente e recebe +1 de bônus de esquiva na Classe de Armadura contra os ataques desse oponente. Você pode escolher um novo oponente a cada ação.' || char(10) || 'Uma condição que faça você perder o bônus de Destreza na Classe de Armadura (se houver) também faz perder os bônus de esquiva. Além disso, bônus de esquiva se acumulam entre si, ao contrário da maioria dos outros tipos de bônus.' || char(10) || 'Especial: Um guerreiro pode escolher Esquiva como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 184 AND TALENTO = 'Esquiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Ataque furtivo +8d6, habilidade de classe oportunista.' || char(10) || 'Benefício: Todo ataque de oportunidade do personagem conta como ataque furtivo.'
 WHERE ID = 186 AND TALENTO = 'Ataque Furtivo de Oportunidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Você precisa ter pelo menos o 6º nível.' || char(10) || 'Benefício: Você pode usar qualquer perícia sem treinamento, mesmo as que normalmente exigem treinamento.'
 WHERE ID = 197 AND TALENTO = 'Pau pra Toda Obra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 21, capacidade de fascinar ou comandar mortos-vivos.' || char(10) || 'Benefício: O personagem pode comandar até dez vezes o seu nível em DV de mortos-vivos.'
 WHERE ID = 206 AND TALENTO = 'Domínio dos Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de desespero.' || char(10) || 'Benefício: A aura de desespero do personagem alcança todos a até 30 m dele.'
 WHERE ID = 212 AND TALENTO = 'Expandir Aura de Desespero';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Saltar e de Acrobacia.'
 WHERE ID = 217 AND TALENTO = 'Acrobático';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Equilíbrio e de Arte da Fuga.'
 WHERE ID = 218 AND TALENTO = 'Ágil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Adestrar Animais e de Cavalgar.'
 WHERE ID = 219 AND TALENTO = 'Afinidade com Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Escalar e de Natação.'
 WHERE ID = 223 AND TALENTO = 'Atlético';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Ataque extra corpo a corpo após derrubar um oponente.', DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Se você causar a uma criatura dano suficiente para derrubá-la (normalmente levando-a abaixo de 0 pontos de vida ou matando-a), você recebe imediatamente um ataque corpo a corpo extra contra outra criatura ao seu alcance. Você não pode dar um passo de ajuste de 1,5 m antes desse ataque extra. O ataque extra é feito com a mesma arma e com o mesmo bônus do ataque que derrubou a criatura anterior. Você pode usar esta habilidade uma vez por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 226 AND TALENTO = 'Trespassar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Disfarce e de Falsificação.'
 WHERE ID = 236 AND TALENTO = 'Enganador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Prestidigitação e de Usar Cordas.'
 WHERE ID = 238 AND TALENTO = 'Mãos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Avaliação e de Decifrar Escrita.'
 WHERE ID = 239 AND TALENTO = 'Diligente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Sem limite de ataques extras de Trespassar por rodada.', DESCRICAO = 'Pré-requisitos: For 13, Trespassar, Ataque Poderoso, bônus base de ataque +4.' || char(10) || 'Benefício: Este talento funciona como Trespassar, mas não há limite para o número de vezes que você pode usá-lo por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 249 AND TALENTO = 'Trespassar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Fortitude.'
 WHERE ID = 250 AND TALENTO = 'Fortitude Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+4 em Iniciativa.', DESCRICAO = 'Benefício: Você recebe +4 de bônus nos testes de Iniciativa.' || char(10) || 'Especial: Um guerreiro pode escolher Iniciativa Aprimorada como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 265 AND TALENTO = 'Iniciativa Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Obter Informação e de Procurar.'
 WHERE ID = 270 AND TALENTO = 'Investigador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Vontade.'
 WHERE ID = 271 AND TALENTO = 'Vontade de Ferro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Reflexos.'
 WHERE ID = 275 AND TALENTO = 'Reflexos Rápidos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Identificar Magia e de Usar Instrumento Mágico.'
 WHERE ID = 276 AND TALENTO = 'Aptidão Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus nos testes de nível de conjurador (1d20 + nível de conjurador) para vencer a resistência à magia de uma criatura.'
 WHERE ID = 278 AND TALENTO = 'Magia Penetrante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Diplomacia e de Sentir Motivação.'
 WHERE ID = 287 AND TALENTO = 'Negociador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Operar Mecanismo e de Abrir Fechaduras.'
 WHERE ID = 288 AND TALENTO = 'Dedos Ágeis';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Blefar e de Intimidação.'
 WHERE ID = 289 AND TALENTO = 'Persuasivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de ataque e dano à distância até 9 m.', DESCRICAO = 'Benefício: Você recebe +1 de bônus nas jogadas de ataque e de dano com armas de ataque à distância contra alvos a até 9 m.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Certeiro como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 290 AND TALENTO = 'Tiro Certeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Conjura a magia como ação livre; +4 níveis.', DESCRICAO = 'Benefício: Conjurar uma magia acelerada é uma ação livre. Você pode realizar outra ação, até conjurar outra magia, na mesma rodada em que conjura uma magia acelerada. Você só pode conjurar uma magia acelerada por rodada. Uma magia cujo tempo de execução seja maior que uma ação de rodada completa não pode ser acelerada. Uma magia acelerada ocupa um espaço de magia quatro níveis acima do nível real da magia. Conjurar uma magia acelerada não provoca ataques de oportunidade.' || char(10) || 'Especial: Este talento não pode ser aplicado a magias conjuradas espontaneamente (incluindo as magias de feiticeiros e bardos e as magias de clérigos ou druidas conjuradas espontaneamente), já que aplicar um talento metamágico a uma magia espontânea aumenta automaticamente o tempo de execução para uma ação de rodada completa.'
 WHERE ID = 292 AND TALENTO = 'Acelerar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Efeitos numéricos variáveis da magia são máximos; +3 níveis.', DESCRICAO = 'Benefício: Todos os efeitos numéricos variáveis de uma magia modificada por este talento são maximizados. Testes de resistência e testes resistidos não são afetados, nem magias sem variáveis aleatórias. Uma magia maximizada ocupa um espaço de magia três níveis acima do nível real da magia.' || char(10) || 'Uma magia potencializada e maximizada recebe os benefícios de cada talento separadamente: o resultado máximo mais metade do resultado rolado normalmente.'
 WHERE ID = 298 AND TALENTO = 'Maximizar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Cura e de Sobrevivência.'
 WHERE ID = 300 AND TALENTO = 'Autossuficiente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Esconder-se e de Furtividade.'
 WHERE ID = 312 AND TALENTO = 'Furtivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+3 pontos de vida.', DESCRICAO = 'Benefício: Você recebe +3 pontos de vida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 314 AND TALENTO = 'Vitalidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de coragem.' || char(10) || 'Benefício: A aura de coragem do personagem alcança todos os aliados a até 30 m dele.'
 WHERE ID = 321 AND TALENTO = 'Expandir Aura de Coragem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você tem jeito para a autossuficiência psiônica.' || char(10) || 'Benefício: Você recebe +2 de bônus em todos os testes de Auto-hipnose e de Conhecimento (psiônica).'
 WHERE ID = 338 AND TALENTO = 'Autônomo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você criou um psicristal.' || char(10) || 'Pré-requisito: Nível de manifestante 1º.' || char(10) || 'Benefício: Este talento permite que você tenha um psicristal.'
 WHERE ID = 395 AND TALENTO = 'Afinidade com Psicocristal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você tem jeito para atividades psiônicas.' || char(10) || 'Benefício: Você recebe +2 de bônus em todos os testes de Psicoarte e de Usar Instrumento Psiônico.'
 WHERE ID = 398 AND TALENTO = 'Afinidade Psiônica';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
