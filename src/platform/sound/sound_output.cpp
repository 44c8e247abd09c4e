// TODO: sound output
